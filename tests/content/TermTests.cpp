/*
 * Compares the English term list with the string literals in the source folder, in both
 * directions: a term that no literal names is reported as unused, and a literal used as a term
 * must be in the list. The sources are read as plain text, line by line, without parsing the
 * language.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "support/EnglishTerms.h"

namespace Halvex {
namespace {

namespace fs = std::filesystem;

struct Literal {
    std::string Text;
    /// What stands before it on its line.
    std::string Lead;
    /// From the source folder.
    std::string File;
};

void AddLiterals(const std::string& line, const std::string& file, std::vector<Literal>& literals) {
    // Quotes are taken in pairs. A line with `Translate("play-again")` gives the text play-again
    // and a lead that ends in `Translate(`, which is how the caller is recognised later.
    for (size_t open = line.find('"'); open != line.npos;) {
        const size_t close = line.find('"', open + 1);
        if (close == line.npos) return;
        literals.push_back({line.substr(open + 1, close - open - 1), line.substr(0, open), file});
        open = line.find('"', close + 1);
    }
}

std::vector<Literal> LiteralsOfTheGame() {
    // Made canonical so that the paths of the entries become relative to it without leftover dots,
    // and the folder prefixes can be compared.
    const fs::path sources = fs::canonical(AssetPath("../src"));
    std::vector<Literal> literals;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().lexically_relative(sources);
        std::istringstream lines(ReadFile(entry).value());
        for (std::string line; std::getline(lines, line);) AddLiterals(line, file, literals);
    }
    return literals;
}

/// Many terms reach `Translate` by way of a table or a parameter, but those have a look of their own.
bool LooksLikeATerm(const Literal& literal) {
    // A term is lower case with a hyphen inside, in one of the listed folders. Icon names look the
    // same, so a text with a matching icon file is not taken for a term.
    const std::string& text = literal.Text;
    const auto isIn = [&](const char* folder) { return literal.File.starts_with(folder); };
    return std::ranges::any_of(std::array{"ui/", "social/", "online/", "economy/", "content/screens/"}, isIn) &&
           text.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") == text.npos && text.find('-') != text.npos &&
           !text.starts_with('-') && !text.ends_with('-') && !fs::exists(AssetPath("sprites/icons/" + text + ".svg"));
}

TEST(Terms, TheCodeNamesEveryTermAndNoOther) {
    const auto& terms = EnglishTerms();
    auto unused = terms;
    for (const Literal& literal : LiteralsOfTheGame()) {
        // Any literal with the same text counts as a use, wherever it stands, since terms also
        // pass through tables and parameters.
        unused.erase(literal.Text);
        const bool isTranslated = literal.Lead.ends_with("Translate(") || literal.Lead.ends_with("Term(");
        if (isTranslated || LooksLikeATerm(literal)) {
            EXPECT_TRUE(terms.contains(literal.Text)) << literal.File << " names " << literal.Text;
        }
    }
    EXPECT_THAT(unused, testing::IsEmpty());
}

}  // namespace
}  // namespace Halvex
