// Gathering the sprite sets into the two atlases.
#include "content/sprites/Sprites.h"

#include <algorithm>

#include "content/sprites/SpriteSets.h"
#include "presentation/ResourceManager.h"

namespace {

constexpr int kItemPictureSize = 110;
constexpr int kLargeItemPictureSize = 220;
// The loading bar's length in pixels, which its pictures are painted at.
constexpr int kLoadingBarWidth = 440;

// With no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back; "a/b"
// gives "b".
std::string LastPart(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

// The screens' own names for pieces painted once under a common name: the same picture again.
const std::vector<paint::SpriteCopy> kSameAs = {
    {"pop_board", "common_panel"},  {"side_board", "common_panel"},          {"pop_cover", "common_dim"},
    {"game_button_glow", "common_btn_glow"},
};

}  // namespace

std::shared_ptr<engine::SpriteAtlas> BuildInterfaceAtlas() {
  std::vector<paint::SpriteRecipe> recipes = WidgetSprites();
  for (auto* set : {&IconSprites, &PictureSprites}) {
    // The set is kept in a local because both move iterators must point into the same vector;
    // calling the function once for each end would give two unrelated ones.
    std::vector<paint::SpriteRecipe> more = set();
    recipes.insert(recipes.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  }
  return paint::BuildAtlas(LastPart(ResourceManager::UIAtlas_Path), std::move(recipes), kSameAs);
}

std::shared_ptr<engine::SpriteAtlas> BuildLoadingAtlas() {
  std::vector<paint::SpriteRecipe> recipes = PictureSprites();
  // Dropping recipes here, before BuildAtlas gets them, spares painting the other pictures. The
  // bar recipes must be added afterwards, since this filter would remove them too.
  std::erase_if(recipes, [](const paint::SpriteRecipe& recipe) { return recipe.name != "load_logo"; });
  recipes.push_back(BarTrack("load_bar_bg", kLoadingBarWidth));
  recipes.push_back(BarFill("load_bar_fill", kLoadingBarWidth));
  return paint::BuildAtlas("loading_atlas", std::move(recipes));
}

std::shared_ptr<engine::SpriteAtlas> BuildHandbookAtlas(const ItemPainter& paintItem, const std::vector<int>& largeTypes) {
  std::vector<paint::SpriteRecipe> recipes;
  // The index serves as the item type, the number in the sprite's name and the value matched
  // against `largeTypes`, so the order of Cubes_Path fixes all three.
  for (std::size_t type = 0; type < ResourceManager::Cubes_Path.size(); ++type) {
    std::function<void(paint::Surface&)> paint;
    // The painter is captured by copy, as painting can happen after this function has returned and
    // a reference would dangle. Without a painter `paint` stays empty, because a lambda around an
    // empty std::function would throw when called.
    if (paintItem) paint = [paintItem, type](paint::Surface& canvas) { paintItem(static_cast<int>(type), canvas); };
    const bool large = std::find(largeTypes.begin(), largeTypes.end(), static_cast<int>(type)) != largeTypes.end();
    const int side = large ? kLargeItemPictureSize : kItemPictureSize;
    recipes.push_back({"things_" + std::to_string(type), side, side, {}, std::move(paint)});
  }
  return paint::BuildAtlas(LastPart(ResourceManager::BookAtlas_Path), std::move(recipes), {}, 1024,
                           paint::Painting::WhenNeeded);
}
