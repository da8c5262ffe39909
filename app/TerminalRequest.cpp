#include "app/TerminalRequest.h"

#include <string_view>

#include "app/CommandOptions.h"

namespace {

const CommandOption* ByLongName(std::string_view name) {
    for (const CommandOption& option : kCommandOptions) {
        if (name == option.longName) {
            return &option;
        }
    }
    return nullptr;
}

const CommandOption* ByShortName(char name) {
    for (const CommandOption& option : kCommandOptions) {
        if (option.shortName != '\0' && name == option.shortName) {
            return &option;
        }
    }
    return nullptr;
}

bool TakesValue(const CommandOption& option) {
    return option.kind == OptionKind::kText || option.kind == OptionKind::kNumber;
}

}  // namespace

bool IsTerminalRequest(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--") {
            break;
        }
        if (word.starts_with("--")) {
            // "--name" or "--name=value"; a value of the option's own follows as the next word.
            // Without substr, which could throw and so would bring the C++ library in.
            std::string_view name = word;
            name.remove_prefix(2);
            const std::size_t equals = name.find('=');
            const bool joined = equals != std::string_view::npos;
            if (joined) {
                name.remove_suffix(name.size() - equals);
            }
            const CommandOption* option = ByLongName(name);
            if (option == nullptr) {
                continue;
            }
            if (option->withoutWindow) {
                return true;
            }
            if (TakesValue(*option) && !joined) {
                ++i;  // its value, whatever it looks like
            }
            continue;
        }
        // Short switches, alone or together ("-g", "-gn5"), up to the first that takes a value,
        // which takes the rest of the word or else the next word.
        if (word.size() >= 2 && word[0] == '-') {
            for (std::size_t at = 1; at < word.size(); ++at) {
                const CommandOption* option = ByShortName(word[at]);
                if (option == nullptr) {
                    continue;  // the parser tells of it
                }
                if (option->withoutWindow) {
                    return true;
                }
                if (TakesValue(*option)) {
                    if (at + 1 == word.size()) {
                        ++i;
                    }
                    break;
                }
            }
        }
    }
    return false;
}
