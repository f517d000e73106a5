#pragma once

#include <string>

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

}  // namespace Halvex::SocialUI
