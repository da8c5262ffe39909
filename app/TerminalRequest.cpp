#include "app/TerminalRequest.h"

#include <string_view>

bool IsTerminalRequest(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "-i" || word == "--initial") {
            ++i;  // its value, whatever it looks like
            continue;
        }
        if (word == "--") {
            break;
        }
        for (const std::string_view option : {"--help", "--generate", "--check", "--entropy"}) {
            if (word == option) {
                return true;
            }
        }
        for (const std::string_view option : {"--count", "--level"}) {
            if (word.starts_with(option) &&
                (word.size() == option.size() || word[option.size()] == '=')) {
                return true;
            }
        }
        // Short switches, alone or together ("-g", "-gn5"), up to the first that takes a value.
        if (word.size() >= 2 && word[0] == '-' && word[1] != '-') {
            std::string_view letters = word;
            letters.remove_prefix(1);
            for (const char letter : letters) {
                if (letter == 'h' || letter == 'g' || letter == 'c' || letter == 'n' ||
                    letter == 'e') {
                    return true;
                }
                if (letter == 'i') {
                    break;
                }
            }
        }
    }
    return false;
}
