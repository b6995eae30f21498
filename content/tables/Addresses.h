// The web pages that the game can open, from assets/addresses.json, as a section of the catalog. An empty
// address opens nothing.
#pragma once

#include <string>

#include "platform/text/Json.h"

class Catalog;

struct Addresses {
  explicit Addresses(const Catalog&) {
    const Json file = Json::Load("addresses.json");
    storePage = file["storePage"].Text();
    firstCommunityPage = file["firstCommunityPage"].Text();
    secondCommunityPage = file["secondCommunityPage"].Text();
  }

  std::string storePage, firstCommunityPage, secondCommunityPage;
};
