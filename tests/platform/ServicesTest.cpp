/*
 * Checks dates, the clock, ads, remote settings and the service log on simulated time. RunSeconds
 * moves the wall clock and the ads along, so a long wait costs no real time. Callbacks note
 * themselves in the journal and complaints go to the log lines, and the tests compare these for
 * order and number. Files for the settings and the log live in a folder made for the test.
 */
#include "platform/scene/Time.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/Device.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/WallClock.h"
#include "platform/text/Json.h"
#include "platform/text/Strings.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TempFolder.h"

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class DateTest : public RuntimeTest {};

TEST_F(DateTest, IsWrittenAndReadInEachSavedForm) {
  // Eleven hours behind, 10:20:30 falls on the evening before, so a mix-up of local and universal
  // time changes the day as well.
  WallClock::SetZoneOffset(-11h);
  const Date date = Date::Utc(2024, 5, 1, 10, 20, 30);
  EXPECT_EQ(date.IsoText(), "2024-05-01T10:20:30.0000000Z");
  EXPECT_EQ(date.LocalText(), "04/30/2024 23:20:30");
  EXPECT_EQ(date.PackedUtc(), "5250187574727387904");
  EXPECT_EQ(date.PackedLocal(), "-8584870480554775808");

  EXPECT_EQ(Date::FromIsoText((date + DateSpan(42)).IsoText()), date + DateSpan(42));
  EXPECT_EQ(Date::FromLocalText(date.LocalText()), date);
  EXPECT_EQ(Date::FromPacked(date.PackedUtc()), date);
  // The packed local form has to lead back to the same instant, not to one shifted by the zone.
  EXPECT_EQ(Date::FromPacked(date.PackedLocal()), date);
  EXPECT_EQ(Date::FromPacked("0"), Date());
}

TEST_F(DateTest, NonsenseDoesNotParseAndTheCalendarHasEnds) {
  for (const char* text : {"", "soon", "2024-02-31T10:20:30.0000000Z", "2024-13-01T10:20:30.0000000Z",
                           "2024/05/01T10:20:30.0000000Z", "4611686018427387903", "12 "}) {
    // All three readers must refuse every text. A date such as 31 February is refused and not
    // rolled over into March.
    EXPECT_FALSE(Date::FromIsoText(text) || Date::FromLocalText(text) || Date::FromPacked(text)) << text;
  }
  // 1e30 seconds lie far outside the calendar, so the sum stops at its last moment and the
  // difference at Date(), its first.
  EXPECT_EQ((WallClock::Now() + SpanOfSeconds(1e30)).IsoText(), "9999-12-31T23:59:59.9999999Z");
  EXPECT_EQ(WallClock::Now() - SpanOfSeconds(1e30), Date());
}

TEST_F(DateTest, TheSteppedClockRunsWithTheFrames) {
  const Date start = Date::Utc(2030, 1, 1);
  RunSeconds(1);
  WallClock::Set(start);
  RunSeconds(2);
  WallClock::Advance(1h);
  // The second before Set does not count: 2 s of frames and the hour of 3600 s make 3602.
  EXPECT_NEAR(ToSeconds(WallClock::Now() - start), 3602, 0.05);
}

class AdServiceTest : public RuntimeTest {
 protected:
  AdServiceTest() {
    ads.UseCard(*this);
    Record(ads.Rewarded, "rewarded");
    Record(ads.ShowFailed, "failed");
    Record(ads.Closed, "closed");
  }

  AdService& ads = AdService::Get();
};

TEST_F(AdServiceTest, AVideoHoldsGameTimeThenPaysOnceAndCloses) {
  ads.ShowVideo("Revive", AdValue::Normal);
  // Asked for while the first video is showing, this must not lead to a second reward or a second
  // closing.
  ads.ShowVideo("Revive", AdValue::Normal);
  RunSeconds(1.9f);
  EXPECT_THAT(journal, IsEmpty());
  // Game time has stood still for 1.9 s while the frames went on.
  EXPECT_EQ(Time::Now(), 0);
  RunSeconds(5);
  EXPECT_THAT(journal, ElementsAre("rewarded", "closed"));
  // Of 6.9 s in all, more than 4 counted as game time, so the video held it for less than 2.9 s.
  EXPECT_GT(Time::Now(), 4);
}

TEST_F(AdServiceTest, OtherEndingsDoNotPay) {
  ads.ShowVideo("closed early", AdValue::Normal);
  RunSeconds(1);
  ads.CloseAd();
  RunFrames();
  ads.ShowInterstitial("no video at all", AdValue::Normal);
  // Long enough for an ad to run to its end, so a reward would be in the journal by now if one
  // were paid.
  RunSeconds(3);
  ads.SetAvailable(false);
  ads.ShowVideo("unavailable", AdValue::Normal);
  RunSeconds(3);
  EXPECT_THAT(journal, ElementsAre("closed", "failed"));
}

class ServicesTest : public RuntimeTest {
 protected:
  TempFolder folder;
};

TEST_F(ServicesTest, RemoteSettingsArriveOnceAfterTheFirstFramesHoweverSlow) {
  folder.Write("settings.json", R"({"I_LEVEL": 4, "S_LIST": {"Hats": []}})");
  RemoteSettings::FetchFromFile(folder / "settings.json");
  RemoteSettings::WhenInitialized(*this, [this] { journal.push_back("heard"); });
  // One frame that lasts 5 s is not enough: the arrival waits for a number of frames, not for time
  // to pass.
  runtime->RunFrame(5);
  EXPECT_FALSE(RemoteSettings::IsInitialized());
  RunSeconds(1);
  EXPECT_THAT(journal, ElementsAre("heard"));
  EXPECT_EQ(RemoteSettings::Int("I_LEVEL", 9), 4);
  EXPECT_EQ(RemoteSettings::Int("I_ABSENT", 9), 9);
  // An object is handed out as compact JSON text, without the spaces of the file.
  EXPECT_EQ(RemoteSettings::Text("S_LIST", ""), R"({"Hats":[]})");
  // A missing key gives the fallback, but a value of the wrong type throws.
  EXPECT_THROW(RemoteSettings::Bool("I_LEVEL", true), DataError);
}

TEST_F(ServicesTest, UnusableRemoteSettingsAreReportedAndNeverArrive) {
  folder.Write("broken.json", "{\"I_LEVEL\": ");
  // This is valid JSON, but settings have to be an object.
  folder.Write("list.json", "[1]");
  for (const char* name : {"missing.json", "broken.json", "list.json"}) {
    RemoteSettings::FetchFromFile(folder / name);
    EXPECT_THAT(logLines, Contains(HasSubstr(name)));
  }
  RunSeconds(1);
  EXPECT_FALSE(RemoteSettings::IsInitialized());
}

TEST_F(ServicesTest, TheLogFileStaysBoundedAndEveryLineIsAnObject) {
  ServiceLog::WriteTo(folder / "services.jsonl");
  // About 3 MB in all, well over the bound. The quotes, the line break and a byte that is not
  // valid UTF-8 would each spoil a line if written as they are.
  for (int i = 0; i < 600; ++i) AnalyticsService::DesignEvent("\"quoted\"\n\xFF" + std::string(5000, 'x'));
  AnalyticsService::LevelStarted(12);

  const std::string file = *ReadFile(folder / "services.jsonl");
  EXPECT_LT(file.size(), 1'100'000u);
  // Without its last line break the text does not split into an extra empty line at the end.
  const auto lines = Split(std::string_view(file).substr(0, file.size() - 1), '\n');
  // The oldest line left has to be whole, so keeping the file short may not cut through a line.
  // The newest has to be there as well.
  EXPECT_EQ(Json::Parse(lines.front(), "first")["kind"].Text(), "design");
  EXPECT_EQ(Json::Parse(lines.back(), "last")["level"].Int(), 12);
}

TEST_F(ServicesTest, OnlyAWebAddressIsOpened) {
  for (const char* address : {"", "--help", "file:///etc/passwd", "https://example.com/a b;c"}) {
    Device::Get().OpenAddress(address);
  }
  // Only the web address is logged, with its space and semicolon unchanged. The empty text, the
  // one like an option and the file address leave no entry.
  EXPECT_THAT(ServiceLog::Names("address"), ElementsAre("https://example.com/a b;c"));
}

}  // namespace
