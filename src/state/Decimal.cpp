#include "state/Decimal.h"

#include <charconv>

#include "base/Errors.h"

namespace state {

int parseDecimal(const std::string& text, const char* what) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, value);
    if (text.empty() || r.ec != std::errc() || r.ptr != end)
        throw bs::StopOperation(std::string(what) + " holds '" + text + "', not a decimal integer");
    return value;
}

}  // namespace state
