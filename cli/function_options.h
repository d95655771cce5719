// The function that the command line gives as a column, a formula or a row list.
#pragma once

#include <string_view>

#include "cli/options.h"

namespace mincard::cli {

// The function of a formula (formula true) or a row list, over at least o.Vars variables
// and as many as the rows of dontCares need, with those rows don't-care: a row that the
// list names is refused there, a formula's value there is dropped. name is the option
// that gave the text, for the messages.
Message ReadFunctionText(std::string_view name, bool formula, std::string_view text, bool varsGiven,
                         const DontCareRowsReading& dontCares, Options& o);

// The function of a column, of o.Vars variables when --vars is given.
Message ReadColumn(std::string_view bits, bool varsGiven, Options& o);

// The function of a column of vars variables, or of as many as its length gives when
// vars is 0; on failure nothing, and error says why.
std::optional<BooleanFunction> ColumnFunction(std::string_view bits, int vars, Message& error);

}  // namespace mincard::cli
