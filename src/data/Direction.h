// The four directions a tile is swiped in, each naming the neighbour link it targets.
#pragma once

enum class Direction { Right = 0, Left = 1, Up = 2, Down = 3 };

inline constexpr Direction kDirections[] = {Direction::Right, Direction::Left, Direction::Up, Direction::Down};
