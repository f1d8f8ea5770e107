#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace palmora {

/// Why a custom level cannot be run: the file, the line (from 1; 0 for the file as a whole) and what is wrong there.
struct LevelFault {
    std::string file;
    int line = 0;
    std::string reason;

    /// For the log and the player.
    std::string describe() const;
};

/// Raised by the readers of level files; the loader turns it into the editor's message.
struct LevelRefused : std::runtime_error {
    explicit LevelRefused(LevelFault fault);
    LevelFault fault;
};

/// Reads a level file one value at a time, a value a line, as the editor wrote it. Every read checks what it finds:
/// a line without a number, a count beyond its bound or a file that ends inside a record refuses the whole file,
/// naming the line.
class LevelText {
public:
    LevelText(std::string file, std::string_view text);

    /// The number at the start of the next line that holds anything (blank lines are passed over), then the line
    /// after it.
    double number();
    /// A number that is whole and within the bounds.
    int whole(int lowest, int highest);
    /// Two numbers, the second either beside the first on its line or on a line of its own after it.
    std::pair<double, double> numberPair();
    /// The rest of the current line as it stands, then the line after it.
    std::string_view text();
    /// Passes over one line whatever it holds, without needing it to exist.
    void skip();

    /// Nothing but blank lines is left: records end here.
    bool atEnd() const;
    /// The line that the next read starts on, from 1.
    int line() const { return line_; }
    const std::string& file() const { return file_; }

    [[noreturn]] void refuse(std::string reason) const;

private:
    /// The number that the text holds from `at`, past any blanks and line breaks; `at` ends behind it.
    double numberAt(std::size_t& at);
    void toNextLine();

    std::string file_;
    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
};

} // namespace palmora
