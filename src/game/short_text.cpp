/*
 * Inserts the text as formatted output, so the stream's width applies.
 */
#include "game/short_text.h"

#include <ostream>

namespace zoret {

std::ostream& writeText(std::ostream& out, std::string_view text) {
  return out << text;
}

}  // namespace zoret
