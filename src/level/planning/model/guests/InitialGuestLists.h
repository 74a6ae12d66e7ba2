#pragma once
// The guests of a level in spawn order and its side guests.

#include <vector>

namespace Model::Director {

template <typename T>
struct InitialGuestLists {
    std::vector<T> guests;
    std::vector<T> sideGuests;
};

}  // namespace Model::Director
