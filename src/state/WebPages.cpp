#include "state/WebPages.h"

namespace state {

const std::string& privacyPolicyUrl() {
    static const std::string url = BLOCKSTEP_PRIVACY_URL;
    return url;
}

const std::string& termsOfUseUrl() {
    static const std::string url = BLOCKSTEP_TERMS_URL;
    return url;
}

const std::string& storePageUrl() {
    static const std::string url = BLOCKSTEP_STORE_URL;
    return url;
}

}  // namespace state
