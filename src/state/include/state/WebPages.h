#pragma once
#include <string>

// The web pages the game opens in the browser. Their addresses are build
// settings (BLOCKSTEP_PRIVACY_URL, BLOCKSTEP_TERMS_URL, BLOCKSTEP_STORE_URL),
// never code.
namespace state {

const std::string& privacyPolicyUrl();
const std::string& termsOfUseUrl();
const std::string& storePageUrl();

}  // namespace state
