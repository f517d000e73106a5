#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace Halvex::Server {

/// Where one server keeps its files, and how it is reached.
struct Deployment {
    std::filesystem::path DataFolder;
    /// Empty for the game's own title data.
    std::filesystem::path TitleDataFile;
    /// Such as "http://127.0.0.1:8080".
    std::string Url;
    std::chrono::seconds TicketLife = std::chrono::hours(24);

    std::filesystem::path DatabaseFile() const { return DataFolder / "server.db"; }
    /// Every file in it is public.
    std::filesystem::path ContentFolder() const { return DataFolder / "content"; }
};

}  // namespace Halvex::Server
