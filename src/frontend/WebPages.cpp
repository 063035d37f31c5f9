#include "frontend/WebPages.h"

namespace frontend {

const std::string& privacyPolicyUrl() {
    static const std::string url = BLOCKSTEP_PRIVACY_URL;
    return url;
}

const std::string& termsOfUseUrl() {
    static const std::string url = BLOCKSTEP_TERMS_URL;
    return url;
}

}  // namespace frontend
