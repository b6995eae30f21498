/*
 * Checks what the text readers do with bad input: JSON refuses it with an error that says where it
 * stood, while a missing translation is shown as the term itself. The last test compares the
 * program's own translation files with each other.
 */
#include <map>

#include "platform/text/Json.h"
#include "platform/text/Translations.h"
#include "platform/text/Xml.h"
#include "tests/support/RuntimeTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

TEST(JsonTest, ARefusalNamesTheSourceAndTheField) {
  const Json level =
      Json::Parse(R"({"enemies": [{"health": 30}, {"health": 2.5, "reach": 1e12}]})", "07.json");
  const Json second = level["enemies"].Items().at(1);
  EXPECT_EQ(level["enemies"].Items().at(0)["health"].Int(), 30);
  // An absent field yields the fallback 4, but one that is present and not whole, such as 2.5, is
  // refused in spite of its fallback.
  EXPECT_EQ(second.Int("outfit", 4), 4);
  EXPECT_THAT([&] { second.Int("health", 0); },
              ThrowsMessage<DataError>(HasSubstr("07.json: enemies[1].health")));
  EXPECT_THAT([&] { second["reach"].Int(); }, ThrowsMessage<DataError>(HasSubstr("too large")));
  EXPECT_THAT([&] { level["boss"]; }, ThrowsMessage<DataError>(HasSubstr("\"boss\" is missing")));
  EXPECT_THROW(Json::Parse("{\"open\":", "text"), DataError);
  // Nesting this deep must end in a DataError; a reader that recursed without a limit would
  // exhaust the stack.
  EXPECT_THROW(Json::Parse(std::string(100000, '['), "text"), DataError);
}

class TranslationsTest : public RuntimeTest {};

TEST_F(TranslationsTest, AMissingTermIsShownAsItStandsAndListed) {
  EXPECT_EQ(Translations::Of("Next"), "NEXT");
  EXPECT_EQ(Translations::Of("no.such.term"), "no.such.term");
  EXPECT_THAT(Translations::MissingTerms(), ElementsAre("no.such.term"));
}

TEST_F(TranslationsTest, NoTwoFilesDisagreeAboutATerm) {
  std::map<std::string, std::string> texts;
  for (const std::string& file : Translations::Files()) {
    for (const XmlElement& entry : XmlElement::Parse(ReadAsset(file), file).children) {
      ASSERT_NE(entry.Attribute("key"), nullptr) << file;
      // try_emplace keeps the first text seen for a key, so later entries are compared with that
      // one.
      EXPECT_EQ(texts.try_emplace(*entry.Attribute("key"), entry.text).first->second, entry.text) << file;
    }
  }
}

}  // namespace
