// The four directions a tile is swiped in, each naming the neighbour it targets.
#pragma once

enum class Direction { Right = 0, Left = 1, Up = 2, Down = 3 };

inline constexpr Direction kDirections[] = {Direction::Right, Direction::Left, Direction::Up, Direction::Down};

// The way back: a stack moved toward `direction` is put back toward this one.
constexpr Direction Opposite(Direction direction) {
  switch (direction) {
    case Direction::Right: return Direction::Left;
    case Direction::Left: return Direction::Right;
    case Direction::Up: return Direction::Down;
    case Direction::Down: return Direction::Up;
  }
  return direction;
}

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
