#include <cstdio>
#include <string>

#include "app/Options.h"
#include "app/Runner.h"
#include "base/Errors.h"
#include "base/Printable.h"

int main(int argc, char** argv) {
    app::Options o;
    try {
        o = app::parseOptions(argc, argv);
    } catch (const bs::DataError& e) {
        app::reportStop(std::string(e.what()) + " (see --help)");
        return 2;
    }
    if (o.help) {
        std::fputs(app::kUsage, stdout);
        return 0;
    }
    return app::run(o);
}
