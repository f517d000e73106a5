/*
 * Offers the test login, and answers Graph requests about the person whose token comes with them.
 * The token is verified before the path is looked at, so a bad one is refused whatever was asked.
 */
#include "base/Base64.h"
#include "server/core/Router.h"
#include "server/standins/Portrait.h"
#include "server/standins/PublicFiles.h"
#include "server/standins/TestIdentities.h"

namespace Halvex::Server {
namespace {

Api::GraphAnswer QueryGraph(Call& call, const Api::QueryGraph& request) {
    const LinkedIdentity person = TestIdentities::Verify(call, IdentityProvider::Facebook, request.AccessToken);
    if (request.Path == GraphPaths::FirstName) return {Json::Object({{"first_name", person.Name}})};
    // The user id is the seed here and in the address below, so both ways lead to the same
    // picture.
    if (request.Path == GraphPaths::Picture) return {.Picture = EncodeBase64(PortraitPng(person.UserId))};

    Require(request.Path == GraphPaths::PictureAddress, BackendErrorCode::NotFound, "There is no such Graph request.");
    return {Json::Object({{"data", Json::Object({{"url", PublicFiles::PortraitUrl(call.Site, person.UserId)}})}})};
}

}  // namespace

void AddTestIdentityOperations(Router& router) {
    router.Add(TestIdentities::IssueToken, QueryGraph);
}

}  // namespace Halvex::Server
