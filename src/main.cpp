#include <cstdio>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/Options.h"
#include "app/Runner.h"
#include "base/Errors.h"
#include "base/Printable.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Blocks of 64 KiB and more (decoded sprites, the driver's textures) come
    // from mappings of their own, so freeing one gives its memory back; by
    // default the threshold rises with each large free and they stay.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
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
