// The web and mail addresses the game shows and opens: placeholders of the project's own.
#pragma once

namespace game {

inline constexpr const char* kAuthorMail = "author@zubrix.example";
inline constexpr const char* kAuthorMailLink = "mailto:author@zubrix.example";
inline constexpr const char* kAuthorPage = "https://zubrix.example/author";
// The messenger's note that sends the player to the author's page (kAuthorPage).
inline constexpr const char* kVisitAuthorNote =
    "Посетите страничку автора https://zubrix.example/author";
inline constexpr const char* kProgramPage = "https://zubrix.example/";
inline constexpr const char* kLatestVersionPage = "https://zubrix.example/download";

}  // namespace game
