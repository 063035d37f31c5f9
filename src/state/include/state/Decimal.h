#pragma once
#include <string>

// Labels that hold numbers (the running score) are read back as decimal
// integers. Text that is not one stops the operation that reads it
// (bs::StopOperation) and changes nothing.
namespace state {

int parseDecimal(const std::string& text, const char* what);

}  // namespace state
