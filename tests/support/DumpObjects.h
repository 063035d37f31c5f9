#pragma once
// Finding things in a state dump (the JSON of --dump) by name.
#include <string>

namespace testing_support {

// The first object of the dump with that name, or null.
template <class Json>
const Json* dumpObject(const Json& dump, const std::string& name) {
    for (const Json& o : dump["objects"])
        if (o["name"] == name) return &o;
    return nullptr;
}

}  // namespace testing_support
