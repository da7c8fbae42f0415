// The sea room reduced: Matthew at advisory 22 (3 October 2016) with a ship among the Bahamas,
// the storm due south moving north. Islands within 10 nm on every side leave no plan that keeps
// 10 nm off the shore, and lying there meets the hurricane; 5 nm off, the ship gets clear. And
// with nothing clear anywhere, the least bad closer to the shore when it goes less deep.
#include <gtest/gtest.h>

#include "checker.h"
#include "situations.h"

namespace hurricane::plan {
namespace {

PlanRequest matthew_request(LatLon ship) {
  const forecast::StormTrack track =
      testing::read_track(std::string(PLAN_HINDCAST_DIR) + "/22.142016.index-at.xml");
  PlanRequest request = testing::request_for(track, ship, 12.0);
  request.error.scale = 1.5;
  request.error.margin_nm = 50.0;
  request.land = &testing::shoreline();
  return request;
}

constexpr LatLon kAmongIslands{23.1286, -75.0};

TEST(SeaRoom, BoxedInAmongIslandsThePlanKeepsClearCloserToTheShoreAndSaysSo) {
  for (const bool bound : {false, true}) {
    PlanRequest request = matthew_request(kAmongIslands);
    if (bound) {  // for open water north-east of the islands
      request.voyage.kind = Voyage::Kind::kDestination;
      request.voyage.waypoints = {{26.0, -70.0}};
    }
    const Plan plan = make_plan(request);
    ASSERT_TRUE(plan.keeps_clear) << bound;
    ASSERT_TRUE(plan.reduced_sea_room_nm) << bound;
    EXPECT_EQ(*plan.reduced_sea_room_nm, 5.0);
    EXPECT_EQ(plan.sea_room_nm, 10.0);
    const testing::Check check = testing::check_plan(request, plan);
    EXPECT_EQ(check.fault, "") << bound;
    EXPECT_GE(check.least_clearance, 0.0) << bound;
    EXPECT_GE(check.least_sea_room, 5.0 - 0.15) << bound;
    // Somewhere the 10 nm asked is given up: else the plan was there to be had with it.
    EXPECT_LT(check.least_sea_room, 10.0) << bound;
    // It is the plan asked for with 5 nm outright.
    request.sea_room_nm = 5.0;
    const Plan asked = make_plan(request);
    EXPECT_FALSE(asked.reduced_sea_room_nm);
    ASSERT_EQ(asked.legs.size(), plan.legs.size());
    for (std::size_t i = 0; i < plan.legs.size(); ++i) {
      EXPECT_EQ(asked.legs[i].course_deg, plan.legs[i].course_deg);
      EXPECT_EQ(asked.legs[i].start, plan.legs[i].start);
      EXPECT_EQ(asked.legs[i].end, plan.legs[i].end);
    }
  }
}

TEST(SeaRoom, NeverReducedInOpenWaterOrWithoutLand) {
  // In open water east of the islands the sea room asked is kept.
  const Plan open = make_plan(matthew_request({23.5, -68.0}));
  EXPECT_TRUE(open.keeps_clear);
  EXPECT_FALSE(open.reduced_sea_room_nm);
  // Without land there is no sea room to give up: nothing keeps clear, and it says so.
  PlanRequest blind = matthew_request(kAmongIslands);
  blind.land = nullptr;
  blind.speed_kn = 2.0;
  const Plan slow = make_plan(blind);
  EXPECT_FALSE(slow.keeps_clear);
  EXPECT_FALSE(slow.reduced_sea_room_nm);
}

// When nothing keeps clear at any sea room, the least bad gives sea room up only for weaker
// winds, or for an entry shallower by more miles than it gives up. Matthew at advisory 30
// (5 October 2016) with a ship in the Tongue of the Ocean, bound south-east, the storm coming up from
// the south-east: 10 nm off every island the least bad lay hove to in its path, 169 nm inside
// the danger and in the 64-kt winds; 2 nm off the shore it runs south-west behind the storm,
// 104 nm inside, meeting the 34-kt winds at most.
TEST(SeaRoom, WithNothingClearTheSeaRoomGoesOnlyForWeakerWindsOrAShallowerEntry) {
  const forecast::StormTrack track =
      testing::read_track(std::string(PLAN_HINDCAST_DIR) + "/30.142016.index-at.xml");
  PlanRequest request = testing::request_for(track, {24.6861, -77.0292}, 12.0);
  request.error.scale = 1.5;
  request.error.margin_nm = 50.0;
  request.land = &testing::shoreline();
  request.voyage.kind = Voyage::Kind::kDestination;
  request.voyage.waypoints = {testing::rhumb_direct(request.ship, 135.0, 800.0)};
  const Plan plan = make_plan(request);
  EXPECT_FALSE(plan.keeps_clear);
  ASSERT_TRUE(plan.reduced_sea_room_nm);
  EXPECT_EQ(*plan.reduced_sea_room_nm, 2.0);
  EXPECT_LE(plan.meets, 34);
  ASSERT_FALSE(plan.legs.empty());
  EXPECT_GT(plan.legs.front().speed_kn, 0.0);
  const testing::Check check = testing::check_plan(request, plan);
  EXPECT_EQ(check.fault, "");
  EXPECT_GE(check.least_sea_room, 2.0 - 0.15);
  EXPECT_GT(check.least_clearance, -120.0);
  EXPECT_NEAR(plan.least_clearance_nm, check.least_clearance, 0.05);

  // Boxed in at 2 kn among the islands of advisory 22, whatever sea room the least bad keeps, it
  // is the plan asked for outright with that sea room, and keeps it.
  PlanRequest boxed_request = matthew_request(kAmongIslands);
  boxed_request.speed_kn = 2.0;
  const Plan boxed = make_plan(boxed_request);
  EXPECT_FALSE(boxed.keeps_clear);
  const double kept = kept_sea_room_nm(boxed);
  EXPECT_GE(testing::check_plan(boxed_request, boxed).least_sea_room, kept - 0.15);
  boxed_request.sea_room_nm = kept;
  const Plan outright = make_plan(boxed_request);
  EXPECT_EQ(outright.meets, boxed.meets);
  EXPECT_EQ(outright.least_clearance_nm, boxed.least_clearance_nm);
  ASSERT_EQ(outright.legs.size(), boxed.legs.size());
  for (std::size_t i = 0; i < boxed.legs.size(); ++i) {
    EXPECT_EQ(outright.legs[i].course_deg, boxed.legs[i].course_deg);
    EXPECT_EQ(outright.legs[i].end, boxed.legs[i].end);
  }
}

}  // namespace
}  // namespace hurricane::plan
