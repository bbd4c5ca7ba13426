// The four directions a tile is swiped in, each naming the neighbour link it targets.
#pragma once

enum class Direction { Right = 0, Left = 1, Up = 2, Down = 3 };

inline constexpr Direction kDirections[] = {Direction::Right, Direction::Left, Direction::Up, Direction::Down};

// The direction's name, as the driver's dump and the level checker write it: "Right", "Left", "Up", "Down".
constexpr const char* DirectionName(Direction direction) {
  switch (direction) {
    case Direction::Right: return "Right";
    case Direction::Left: return "Left";
    case Direction::Up: return "Up";
    case Direction::Down: return "Down";
  }
  return "";
}
