/*
 * Builds the message for an assignment whose target took no value.
 */
#include "interp/RunMessages.h"

#include "interp/Expression.h"

#include <algorithm>

std::string RefusedAssignmentMessage(std::string_view target) {
    // The name is the target up to its first '[', or the whole target when there is none.
    const std::string_view name = target.substr(0, target.find('['));
    std::string message(SyntaxNotAllowed);
    if (!std::all_of(name.begin(), name.end(), IsNameChar)) {
        message += " Nazwa zmiennej może zawierać tylko litery a–z, cyfry i znak „_”.";
    }
    return message;
}
