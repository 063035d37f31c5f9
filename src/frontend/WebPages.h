#pragma once
#include <string>

// The web pages the start scene opens in the browser. Their addresses are
// build settings (BLOCKSTEP_PRIVACY_URL, BLOCKSTEP_TERMS_URL), never code.
namespace frontend {

const std::string& privacyPolicyUrl();
const std::string& termsOfUseUrl();

}  // namespace frontend
