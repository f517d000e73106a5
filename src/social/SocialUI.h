#pragma once

#include <string>
#include <string_view>

#include "online/backend/HalvexError.h"
#include "ui/framework/UIService.h"

// How the social screens end the wait for a remote operation: the spinner goes, and a message comes.
namespace Halvex::SocialUI {

void BeginWaiting();
void EndWaiting();
void Confirm(const std::string& title, const std::string& body);
/// Under the title "success".
void Succeed(const std::string& body);
void Fail(const std::string& title, const std::string& body);
/// Under the title "error".
void Fail(const std::string& body);

/// A failure action that shows the term's text, followed directly by the error's own.
Action<const HalvexError&> FailWith(std::string bodyTerm);

/// The term that tells a player why a request failed: that of its game code, or of a player or request that is not
/// there, or else `otherwise`. A code's own name means nothing to a player.
std::string_view ErrorTerm(const HalvexError& error, std::string_view otherwise = "unknown-error");

}  // namespace Halvex::SocialUI
