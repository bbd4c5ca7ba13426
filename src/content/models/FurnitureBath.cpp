// Bathroom and household things: the bathtub, the washing machine, the fish tank, the vase, the
// laundry basket and the air conditioner.
#include <cmath>

#include "content/models/FurnitureParts.h"

namespace models::furniture {

// A tub on gold feet, full of water with bubbles and a rubber duck, its tap at the far end.
void Bathtub(MeshBuilder& b, Color main) {
  const Color rim = Pale(main, 0.5f);
  // The tub is solid: its top face at 0.2, coloured as water, is the surface, and the rim built
  // above it makes it look sunken.
  b.AddRoundedSlab({-0.3f, 0.04f, -0.43f}, {0.3f, 0.2f, 0.4f}, 0.12f, 3, main, kWater);
  // The side bars stop where the end bars begin, at z = -0.37 and 0.34, so the four do not
  // overlap. This leaves a 0.06 square open at each corner.
  b.AddBox({-0.3f, 0.2f, -0.37f}, {-0.24f, 0.26f, 0.34f}, main, rim);
  b.AddBox({0.24f, 0.2f, -0.37f}, {0.3f, 0.26f, 0.34f}, main, rim);
  b.AddBox({-0.24f, 0.2f, -0.43f}, {0.24f, 0.26f, -0.37f}, main, rim);
  b.AddBox({-0.24f, 0.2f, 0.34f}, {0.24f, 0.26f, 0.4f}, main, rim);
  // The radius is half the width, so each piece is a round post that fills an open corner and
  // follows the tub's rounded outline. It runs into the bars beside it, but shares their height
  // and colours, so no seam shows.
  b.AddRoundedSlab({-0.3f, 0.2f, -0.43f}, {-0.18f, 0.26f, -0.31f}, 0.06f, 1, main, rim);
  b.AddRoundedSlab({0.18f, 0.2f, -0.43f}, {0.3f, 0.26f, -0.31f}, 0.06f, 1, main, rim);
  b.AddRoundedSlab({-0.3f, 0.2f, 0.28f}, {-0.18f, 0.26f, 0.4f}, 0.06f, 1, main, rim);
  b.AddRoundedSlab({0.18f, 0.2f, 0.28f}, {0.3f, 0.26f, 0.4f}, 0.06f, 1, main, rim);
  for (const float x : {-0.2f, 0.2f}) {
    // The feet end at 0.05, 0.01 inside the tub, which starts at 0.04, so no gap opens between
    // them.
    for (const float z : {-0.3f, 0.28f}) b.AddFrustum({x, 0.0f, z}, {x, 0.05f, z}, 0.035f, 0.02f, 6, kGold);
  }
  const Vector3 bubbles[] = {
      {-0.12f, 0.2f, -0.2f}, {-0.05f, 0.2f, -0.26f}, {0.12f, 0.2f, 0.16f}, {0.06f, 0.2f, 0.22f}, {-0.14f, 0.2f, 0.1f}};
  // The bubbles stand on the water at 0.2 and end at 0.225, below the rim's 0.26.
  for (const Vector3& bubble : bubbles)
    b.AddFrustum(bubble, bubble + Vector3(0.0f, 0.025f, 0.0f), 0.045f, 0.025f, 5, kLinen);
  b.AddRoundedSlab({0.0f, 0.2f, -0.12f}, {0.12f, 0.24f, -0.02f}, 0.04f, 2, kYellow, kYellow);
  b.AddCylinder({0.09f, 0.24f, -0.04f}, {0.09f, 0.28f, -0.04f}, 0.03f, 7, kYellow);
  // The beak starts at x = 0.11, inside the head, whose edge is at 0.09 + 0.03 = 0.12, so it stays
  // joined and sticks out by 0.03.
  b.AddBox({0.11f, 0.255f, -0.06f}, {0.15f, 0.265f, -0.02f}, {1.0f, 0.55f, 0.2f, 1.0f});
  b.AddCylinder({0.0f, 0.26f, 0.37f}, {0.0f, kTop, 0.37f}, 0.025f, 8, kChrome);
  // The spout runs from the tap's column to z = 0.26, past the rim's inner edge at 0.34, so that
  // it ends over the water.
  b.AddBox({-0.015f, 0.27f, 0.26f}, {0.015f, 0.29f, 0.37f}, kChrome);
  for (const float x : {-0.08f, 0.08f})
    b.AddCylinder({x, 0.26f, 0.37f}, {x, 0.285f, 0.37f}, 0.025f, 6, x < 0 ? kRed : kWater);
}

// Lying on its back: a front loader with its round glass door face up, and the control strip
// with a dial and a display at the far end.
void WashingMachine(MeshBuilder& b, Color main) {
  b.AddRoundedSlab({-0.39f, 0.03f, -0.43f}, {0.39f, 0.25f, 0.43f}, 0.04f, 2, Shade(main, 0.9f), main);
  Legs(b, 0.36f, 0.4f, 0.03f, 0.07f, kIron);
  b.AddBox({-0.28f, 0.015f, -0.3f}, {0.28f, 0.03f, 0.3f}, Shade(main, 0.8f));
  b.AddCylinder({0.2f, 0.0f, 0.22f}, {0.2f, 0.015f, 0.22f}, 0.05f, 8, kWater);
  // The steel disc is 0.06 wider in radius than the glass on it, and that margin is the door's
  // ring. Centred on z = -0.08, it ends at 0.19, clear of the control strip that starts at 0.3.
  b.AddCylinder({0.0f, 0.25f, -0.08f}, {0.0f, 0.28f, -0.08f}, 0.27f, 16, kSteel);
  b.AddCylinder({0.0f, 0.28f, -0.08f}, {0.0f, kTop, -0.08f}, 0.21f, 16, Shade(kGlass, 0.8f));
  b.AddBox({-0.12f, kTop - 0.005f, -0.2f}, {-0.06f, kTop, 0.02f}, Pale(kGlass, 0.5f));
  b.AddBox({-0.36f, 0.25f, 0.3f}, {0.36f, 0.26f, 0.41f}, Shade(main, 0.9f));
  b.AddCylinder({-0.24f, 0.26f, 0.355f}, {-0.24f, 0.285f, 0.355f}, 0.04f, 10, kSteel);
  b.AddBox({0.0f, 0.26f, 0.33f}, {0.18f, 0.27f, 0.38f}, {0.3f, 0.85f, 0.55f, 1.0f});
  b.AddCylinder({0.26f, 0.26f, 0.355f}, {0.26f, 0.27f, 0.355f}, 0.02f, 6, kWater);
  b.AddCylinder({0.32f, 0.26f, 0.355f}, {0.32f, 0.27f, 0.355f}, 0.02f, 6, kRed);
}

// A tank on a dark stand: water up to a black rim, gravel, plants reaching the surface and
// goldfish seen through the top and the front glass.
void FishTank(MeshBuilder& b, Color main) {
  b.AddBox({-0.43f, 0.0f, -0.3f}, {0.43f, 0.04f, 0.3f}, kInk);
  b.AddBox({-0.41f, 0.04f, -0.28f}, {0.41f, 0.07f, 0.28f}, kOak);
  // The water is a solid block, so nothing placed inside it would show. The fish and plants are
  // therefore thin pieces laid on its top at 0.26 or against its front.
  b.AddBox({-0.41f, 0.07f, -0.28f}, {0.41f, 0.26f, 0.28f}, Shade(main, 0.9f), main);
  // Each pass adds one long rim bar, one short one and the two corner posts of one end. The short
  // bars reach x = 0.43 + 0.02 = 0.45, half the tile's width, so the tank cannot grow sideways.
  for (const float side : {-1.0f, 1.0f}) {
    b.AddBox({-0.43f, 0.26f, side * 0.3f - 0.02f}, {0.43f, kTop, side * 0.3f + 0.02f}, kInk);
    b.AddBox({side * 0.43f - 0.02f, 0.26f, -0.28f}, {side * 0.43f + 0.02f, kTop, 0.28f}, kInk);
    b.AddBox({side * 0.43f - 0.02f, 0.04f, -0.3f}, {side * 0.43f + 0.02f, 0.26f, -0.26f}, kInk);
    b.AddBox({side * 0.43f - 0.02f, 0.04f, 0.26f}, {side * 0.43f + 0.02f, 0.26f, 0.3f}, kInk);
  }
  const Color fish{1.0f, 0.55f, 0.18f, 1.0f};
  struct Fish {
    float x;
    float z;
    float facing;
  };
  for (const Fish f : {Fish{-0.15f, -0.1f, 1.0f}, Fish{0.18f, 0.1f, -1.0f}, Fish{0.05f, -0.2f, -1.0f}}) {
    b.AddRoundedSlab({f.x - 0.06f, 0.26f, f.z - 0.03f}, {f.x + 0.06f, 0.265f, f.z + 0.03f}, 0.03f, 2, fish, fish);
    // The tail trails behind the way the fish faces. For x = -0.15 and facing 1 it widens from
    // -0.2 to -0.25; the body ends at -0.21, so the two overlap by 0.01.
    const float tail = f.x - f.facing * 0.1f;
    b.AddPrism({{f.x - f.facing * 0.05f, 0.26f, f.z}, {tail, 0.26f, f.z - 0.035f}, {tail, 0.26f, f.z + 0.035f}},
               {0.0f, 0.005f, 0.0f}, fish, fish);
  }
  // The front glass is the face at z = -0.28, and this fish lies 0.005 proud of it.
  b.AddBox({0.2f, 0.16f, -0.285f}, {0.3f, 0.2f, -0.28f}, fish);
  for (const float x : {-0.33f, -0.28f, 0.32f}) {
    b.AddBox({x - 0.02f, 0.26f, 0.16f}, {x + 0.02f, 0.27f, 0.24f}, kLeaf);
  }
}

// A round-bellied porcelain vase with a band round it and three flowers in it.
void Vase(MeshBuilder& b, Color main) {
  constexpr int kSides = 12;
  const Color band = Pale(main, 0.75f);
  // Each ring up to the shoulder starts at the height and radius where the one below ends, and all
  // have kSides sides so that their edges meet. Change a shared height or radius in both rings.
  b.AddFrustum({0.0f, 0.0f, 0.0f}, {0.0f, 0.02f, 0.0f}, 0.16f, 0.17f, kSides, Shade(main, 0.8f));
  b.AddFrustum({0.0f, 0.02f, 0.0f}, {0.0f, 0.09f, 0.0f}, 0.17f, 0.28f, kSides, main);
  b.AddFrustum({0.0f, 0.09f, 0.0f}, {0.0f, 0.12f, 0.0f}, 0.28f, 0.28f, kSides, band);
  b.AddFrustum({0.0f, 0.12f, 0.0f}, {0.0f, 0.18f, 0.0f}, 0.28f, 0.12f, kSides, main);
  b.AddFrustum({0.0f, 0.18f, 0.0f}, {0.0f, 0.22f, 0.0f}, 0.1f, 0.13f, kSides, band);
  b.AddCylinder({0.0f, 0.21f, 0.0f}, {0.0f, 0.22f, 0.0f}, 0.14f, kSides, main);
  struct Flower {
    Vector3 centre;
    Color petals;
  };
  const Flower flowers[] = {
      {{-0.17f, 0.27f, 0.12f}, Pale(kRed, 0.3f)}, {{0.18f, 0.27f, 0.1f}, kYellow}, {{0.0f, 0.27f, -0.2f}, kLinen}};
  for (const Flower& flower : flowers) {
    // The stems share a foot at 0.2, hidden in the neck, which ends at 0.22, and spread from there
    // to the flowers.
    b.AddFrustum({0.0f, 0.2f, 0.0f}, flower.centre, 0.015f, 0.015f, 4, kLeaf);
    b.AddCylinder(flower.centre, flower.centre + Vector3(0.0f, 0.02f, 0.0f), 0.1f, 8, flower.petals);
    // Petals and heart add 0.02 and 0.01 to the centre's 0.27, which brings the flower to 0.3, the
    // full height allowed.
    b.AddCylinder(flower.centre + Vector3(0.0f, 0.02f, 0.0f), flower.centre + Vector3(0.0f, 0.03f, 0.0f), 0.035f, 6,
                  kGold);
  }
  b.AddWedgeX({0.01f, 0.2f, -0.02f}, {0.03f, 0.2f, 0.2f}, 0.2f, 0.26f, kLeaf);
}

// A tapered basket with a rim and hand-holds, piled with clothes.
void LaundryBasket(MeshBuilder& b, Color main) {
  // With four sides the radius reaches the corners, and the diagonal direction turns the flat
  // sides to face x and z. The half width is radius times 0.707: about 0.31 at the foot and 0.40
  // at the top. The rim's 0.6 gives 0.42, inside the tile's 0.45.
  b.AddFrustum({0.0f, 0.0f, 0.0f}, {0.0f, 0.21f, 0.0f}, 0.44f, 0.56f, 4, main, {1.0f, 0.0f, 1.0f});
  b.AddFrustum({0.0f, 0.21f, 0.0f}, {0.0f, 0.24f, 0.0f}, 0.6f, 0.6f, 4, Shade(main, 0.8f), {1.0f, 0.0f, 1.0f});
  for (int slot = 0; slot < 3; ++slot) {
    const float x = -0.2f + 0.2f * static_cast<float>(slot);
    // The hand-holds are dark boxes set into the sloping front wall, not openings.
    b.AddBox({x - 0.05f, 0.06f, -0.37f}, {x + 0.05f, 0.16f, -0.34f}, Shade(main, 0.6f));
  }
  // The four pieces end at different heights (0.27, 0.28, kTop and 0.29), so where two overlap one
  // plainly covers the other.
  b.AddRoundedSlab({-0.34f, 0.22f, -0.3f}, {0.06f, 0.27f, 0.1f}, 0.08f, 2, kWater, kWater);
  b.AddRoundedSlab({-0.05f, 0.22f, -0.1f}, {0.33f, 0.28f, 0.32f}, 0.08f, 2, kLinen, kLinen);
  b.AddRoundedSlab({-0.3f, 0.24f, 0.06f}, {0.02f, kTop, 0.3f}, 0.06f, 2, kRed, kRed);
  b.AddRoundedSlab({0.04f, 0.25f, -0.32f}, {0.3f, 0.29f, -0.12f}, 0.05f, 2, kYellow, kYellow);
}

// Lying on its back: the outdoor unit of an air conditioner, its round fan behind a cross of guard bars face up and
// cooling fins down one side.
void AirConditioner(MeshBuilder& b, Color main) {
  b.AddBox({-0.43f, 0.03f, -0.36f}, {0.43f, 0.26f, 0.36f}, Shade(main, 0.85f), main);
  // z is the rail's lower edge, so -0.3 and 0.26 give a symmetrical pair, with a gap from -0.26 to
  // 0.26 that the bars below fill.
  for (const float z : {-0.3f, 0.26f}) b.AddBox({-0.43f, 0.0f, z}, {0.43f, 0.03f, z + 0.04f}, kIron);
  for (int bar = 0; bar < 6; ++bar) {
    const float x = -0.33f + 0.13f * static_cast<float>(bar);
    b.AddBox({x, 0.015f, -0.26f}, {x + 0.03f, 0.03f, 0.26f}, Shade(main, 0.6f));
  }
  // Centred on x = -0.1, the fan ends at 0.21 and leaves the strip from 0.27 for the fins. The
  // dark disc above is 0.02 smaller in radius, which leaves an iron ring.
  b.AddCylinder({-0.1f, 0.26f, 0.0f}, {-0.1f, 0.27f, 0.0f}, 0.31f, 18, kIron);
  b.AddCylinder({-0.1f, 0.27f, 0.0f}, {-0.1f, 0.28f, 0.0f}, 0.29f, 18, kInk);
  for (int blade = 0; blade < 3; ++blade) {
    // A third of a turn, in radians, between blades.
    const float angle = 2.094395f * static_cast<float>(blade);
    const Vector3 out{std::cos(angle), 0.0f, std::sin(angle)};
    // `out` turned a quarter turn in the flat plane, so each blade is shaped in its own length and
    // width. For blade 0 these are +x and +z, and the tip corners fall at (0.15, 0.09) and (0.17,
    // -0.02) in x and z, inside the disc's radius of 0.29.
    const Vector3 across{-out.z, 0.0f, out.x};
    const Vector3 hub{-0.1f, 0.28f, 0.0f};
    b.AddPrism({hub + across * 0.03f, hub + out * 0.25f + across * 0.09f, hub + out * 0.27f - across * 0.02f,
                hub - across * 0.03f},
               {0.0f, 0.008f, 0.0f}, kSteel, kSteel);
  }
  // The hub rises past the guard bars and hides the spot where they cross at the same height.
  b.AddCylinder({-0.1f, 0.28f, 0.0f}, {-0.1f, kTop, 0.0f}, 0.06f, 10, kSteel);
  // The bars start at 0.288, exactly the top of the blades (0.28 + 0.008), so thicker blades would
  // cut into them.
  b.AddBox({-0.4f, 0.288f, -0.008f}, {0.2f, 0.295f, 0.008f}, kSteel);
  b.AddBox({-0.108f, 0.288f, -0.3f}, {-0.092f, 0.295f, 0.3f}, kSteel);
  for (int fin = 0; fin < 6; ++fin) {
    const float z = -0.3f + 0.12f * static_cast<float>(fin);
    b.AddBox({0.27f, 0.26f, z}, {0.4f, 0.275f, z + 0.05f}, Shade(main, 0.7f));
  }
}

}  // namespace models::furniture
