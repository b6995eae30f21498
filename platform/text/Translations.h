// The texts the player reads, looked up by term. They come from every XML file in assets/texts, one file for
// each feature:  <Language ID="0" LANG="English"> <Text key="term">text</Text> ... </Language>
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Translations {

bool Has(std::string_view term);

// A term that no file holds is returned as it stands, logged as a warning and listed in MissingTerms.
std::string Of(std::string_view term);

// The terms asked for in vain since this runtime began. Tests and playtests expect none.
const std::vector<std::string>& MissingTerms();

// The asset names of the text files, in the order they are read. The first entry of a term counts.
std::vector<std::string> Files();

}  // namespace Translations
