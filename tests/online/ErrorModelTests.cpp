/*
 * Feeds hand-written JSON results to HalvexServerResponse and checks the success flag, the short
 * code and the long text that come out. A table covers the shapes of a result, and a separate
 * response covers a result marked as too large.
 */
#include <gmock/gmock.h>

#include "online/backend/HalvexServerResponse.h"
#include "shared/api/BackendApi.h"

namespace Halvex {
namespace {

TEST(HalvexServerResponse, ReadsEveryKindOfResult) {
    struct Case {
        std::string Result;
        bool Success;
        std::string ShortForm;
        std::string LongForm;
    };
    // A null code differs from an absent one: two nulls with success give "noerror", while a
    // missing halvexErrorCode gives "hc-0". A backend code wins over a Halvex one, as 1001 does
    // over 6, and only the backend text carries errorMessage.
    for (const Case& each : std::initializer_list<Case>{
             {R"({"success": true, "halvexErrorCode": null, "backendErrorCode": null})", true, "noerror", "No error?"},
             {R"({"halvexErrorCode": 6, "backendErrorCode": null, "errorMessage": "m"})", false, "hc-AlreadyFriends",
              "code 6(AlreadyFriends)"},
             {R"({"halvexErrorCode": 6, "backendErrorCode": 1001, "errorMessage": "m"})", false, "pf-AccountNotFound",
              "backendCode 1001(AccountNotFound), message: m"},
             {R"({"success": true, "backendErrorCode": null})", true, "hc-0", "code 0(0)"},
             {R"({"halvexErrorCode": null})", false, "pf-Unknown", "backendCode 1(Unknown)"},
             {"null", false, "pf-Unknown", "backendCode 1(Unknown)"},
             {R"({"success": true, "data": 5})", false, "hc-Unknown", "code 1(Unknown)"}}) {
        const HalvexServerResponse response({.Result = Json::Parse(each.Result)});
        const HalvexError error = response.HalvexError().value_or(HalvexError());
        EXPECT_EQ(response.Success(), each.Success) << each.Result;
        EXPECT_EQ(error.PrettyErrorCode(), each.ShortForm);
        EXPECT_EQ(error.ToString(), "HalvexError: " + each.LongForm);
    }

    // The body alone reports success, so the failure can only come from ResultTooLarge.
    const HalvexServerResponse tooLarge({.Result = Json::Parse(R"({"success": true})"), .ResultTooLarge = true});
    EXPECT_FALSE(tooLarge.Success());
    EXPECT_EQ(tooLarge.HalvexError()->HalvexErrorCode, HalvexErrorCode::FunctionResultToLarge);
}

}  // namespace
}  // namespace Halvex
