/*
 * Passes the settings to the base, whose fields the styles read.
 */
#include "util/text/TextStyleCatalogue.h"

namespace cardora {

TextStyleCatalogue::TextStyleCatalogue(const TextSettings& settings) : TextStyleSource(settings) {}

TextStyleCatalogue::~TextStyleCatalogue() = default;

} // namespace cardora
