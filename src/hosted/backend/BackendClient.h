#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "base/Action.h"
#include "hosted/backend/BackendError.h"
#include "shared/api/EntityRecords.h"

namespace Halvex {

/// The game backend. Its operations are the request records of shared/api:
///
///     backend.Send(Api::GetGroup{.Group = key}, {this, &ClanCache::OnGroup}, {this, &ClanCache::OnFailure});
///
/// Requests reach the backend in the order sent. Each is answered exactly once, in a later frame. A login that succeeds
/// starts the session that the requests after it are sent in.
class BackendClient : public Owner {
public:
    virtual ~BackendClient() = default;

    template <class Request>
    void Send(const Request& request, Action<const typename Request::Answer&> onSuccess = {},
              Action<const BackendError&> onFailure = {}) {
        using Answer = typename Request::Answer;
        const auto read = [onSuccess](const Json& answer) { onSuccess(FromJson<Answer>(answer)); };
        Post(Request::Operation, ToJson(request), read, std::move(onFailure));
    }

    virtual bool IsLoggedIn() const = 0;
    /// The logged-in player; empty without a session.
    virtual EntityKey Entity() const = 0;
    virtual void ForgetCredentials() = 0;

protected:
    /// Throws `JsonError` for an answer of the wrong shape, which fails the request.
    using AnswerReader = std::function<void(const Json&)>;

    virtual void Post(std::string_view operation, const Json& body, AnswerReader read,
                      Action<const BackendError&> onFailure) = 0;
};

}  // namespace Halvex
