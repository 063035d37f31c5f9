#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/GameTypes.h"
#include "core/Registry.h"
#include "level/SpikeHazard.h"

// The type registration file is the glossary of the data names: a type on it
// without a phrase, or a line whose data name is not the type's own, is a
// fault in the glossary.
TEST(Glossary, EveryRegisteredTypeHasAPhrase) {
    bs::Registry r;
    app::registerGameTypes(r);
    ASSERT_FALSE(r.all().empty());
    for (const bs::TypeInfo* t : r.all()) EXPECT_FALSE(r.phrase(t->name).empty()) << t->name << " has no phrase";
}

TEST(Glossary, ALineThatNamesAnotherDataNameIsRefused) {
    bs::Registry r;
    EXPECT_THROW(r.add<SpikeHazard>("diepersonnage1", "a saw"), std::logic_error);
    EXPECT_EQ(r.find("diepersonnage"), nullptr) << "nothing registered from the refused line";
    r.add<SpikeHazard>("diepersonnage", "spikes");
    EXPECT_EQ(r.phrase("diepersonnage"), "spikes");
    EXPECT_EQ(r.phrase("diepersonnage1"), "") << "not registered";
}
