#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/Errors.h"
#include "core/EngineAccess.h"
#include "scene/SceneLoader.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using namespace testing_support;

namespace {
// The load error of a scene holding one shop panel of the given shop, or "".
std::string panelLoadError(const std::string& shop) {
    TempDir dir;
    std::filesystem::create_directories(dir.path / "scenes");
    std::ofstream(dir / "scenes/s.json") << R"({"name": "S", "objects": [{"name": "items", "components": [)"
                                         << R"({"type": "ShopGrid", "shop": ")" << shop << R"("}]}]})";
    auto e = makeEngine(dir.path.c_str());
    try {
        bs::SceneLoader loader(*e, dir / "scenes/s.json", "scenes/s.json");
        loader.parseScene();
        while (loader.buildNext()) {
        }
        loader.resolve();
        for (bs::GameObject* r : loader.takeRoots()) bs::EngineAccess::destroyUnattached(*e, *r);
    } catch (const bs::DataError& err) {
        return err.what();
    }
    return "";
}
}  // namespace

// A shop panel names its shop by the data name of its buttons' behaviour; a
// name the shop folder does not know fails the file's load, naming the file
// and the object, instead of leaving an empty panel at its first showing.
TEST(ShopKinds, APanelNamingNoShopFailsItsLoad) {
    for (const char* known : {"buttonmanager", "buttonmanagerplateforme", "buttonmanagerfloor"})
        EXPECT_EQ(panelLoadError(known), "") << known;
    const std::string err = panelLoadError("buttonmanagerhats");
    EXPECT_NE(err.find("scenes/s.json"), std::string::npos) << err;
    EXPECT_NE(err.find("items"), std::string::npos) << err;
    EXPECT_NE(err.find("no shop 'buttonmanagerhats'"), std::string::npos) << err;
}
