#include "frame/localisation.hpp"

#include "fuzz/fuzz.hpp"

void palmora::fuzz::feed(std::string_view bytes) {
    // No count in the file may make more of it than there is.
    std::size_t strings = 0;
    for (const Language& language : scr_parse_kst2_localization(bytes).value_or(std::vector<Language>{}))
        strings += language.strings.size();
    require(strings <= bytes.size());
}
