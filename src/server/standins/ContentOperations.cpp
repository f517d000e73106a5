/*
 * Answers the connection check with a constant, hands out the title data already held in memory,
 * and turns a content key into a download address.
 */
#include "server/core/GameContent.h"
#include "server/core/Router.h"
#include "server/standins/PublicFiles.h"
#include "shared/api/BackendApi.h"

namespace Halvex::Server {
namespace {

Api::ConnectionCheck CheckConnection(Call&, const Api::CheckConnection&) {
    return {std::string(Api::ConnectionCheck::Expected)};
}

Api::TitleDataTexts GetTitleData(Call& call, const Api::GetTitleData&) {
    return {call.Content.TitleDataTexts};
}

Api::ContentAddress GetContentAddress(Call& call, const Api::GetContentAddress& request) {
    // Only the key's form is checked here. Whether there is such a file shows at the download.
    return {PublicFiles::ContentUrl(call.Site, request.Key)};
}

}  // namespace

void AddContentOperations(Router& router) {
    router.Add(CheckConnection, GetTitleData, GetContentAddress);
}

}  // namespace Halvex::Server
