/*
 * Collects string literals in one pass over the source, without parsing the language. Each step
 * looks at the start of the remaining text and consumes a comment, a blank, a literal or some
 * other token. Everything is consumed through Take, which keeps the line count right.
 */
#include <algorithm>
#include <cctype>

#include "pack/texts/Translations.h"

namespace {

class Scanner {
public:
    explicit Scanner(std::string_view source) : rest_(source) {}

    std::vector<Literal> Run() {
        while (!rest_.empty()) Step();
        return std::move(literals_);
    }

private:
    static bool IsWordLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

    void Step() {
        if (rest_.starts_with("//")) {
            TakeUntil("\n");
        } else if (rest_.starts_with("/*")) {
            TakeUntil("*/");
        } else if (std::isspace(static_cast<unsigned char>(rest_[0]))) {
            Take(1);
        } else if (rest_.starts_with("R\"")) {
            Take(2);
            std::string& text = OpenLiteral();
            // The inner call runs first and gives the delimiter. For R"x(ab)x" it yields x, so the
            // text ends at )x" and is ab. Backslashes stay as they are.
            text += TakeUntil(")" + std::string(TakeUntil("(")) + "\"");
        } else if (rest_[0] == '"') {
            std::string& text = OpenLiteral();
            text += TakeQuoted();
        } else {
            SkipToken();
            joinsLast_ = false;
        }
    }

    void SkipToken() {
        // Character literals are consumed whole, or the quote in '"' would open a string.
        if (rest_[0] == '\'') {
            TakeQuoted();
            return;
        }
        // A quote inside a number groups its digits.
        const bool isNumber = std::isdigit(static_cast<unsigned char>(rest_[0]));
        const auto end = std::ranges::find_if_not(
            rest_, [&](char letter) { return IsWordLetter(letter) || (isNumber && letter == '\''); });
        // An operator or bracket matches no word letter and gives a length of zero. Taking at
        // least one character keeps Run from looping forever.
        Take(std::max<size_t>(1, end - rest_.begin()));
    }

    std::string& OpenLiteral() {
        // The line is noted before the text is consumed, so a joined literal carries the line of
        // its first piece.
        if (!joinsLast_) literals_.push_back({line_, ""});
        joinsLast_ = true;
        return literals_.back().text;
    }

    std::string TakeQuoted() {
        // The opening mark also closes, so this serves both kinds of quotes.
        const std::string_view quote = Take(1);
        std::string text;
        while (!rest_.empty()) {
            std::string_view letter = Take(1);
            if (letter == quote) break;
            if (letter == "\\") {
                letter = Take(1);
                letter = letter == "n" ? "\n" : letter == "t" ? "\t" : letter;
            }
            text += letter;
        }
        return text;
    }

    // Gives the text before the mark, and goes on after it.
    std::string_view TakeUntil(std::string_view mark) {
        // Without a mark, find gives npos and Take stops at the end, so an unclosed comment
        // consumes the rest.
        const std::string_view before = Take(rest_.find(mark));
        Take(mark.size());
        return before;
    }

    std::string_view Take(size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        line_ += static_cast<int>(std::ranges::count(taken, '\n'));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest_;
    int line_ = 1;
    bool joinsLast_ = false;
    std::vector<Literal> literals_;
};

}  // namespace

std::vector<Literal> FindLiterals(std::string_view source) {
    return Scanner(source).Run();
}
