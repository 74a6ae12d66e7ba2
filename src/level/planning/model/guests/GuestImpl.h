/*
 * Keeps a guest's remaining orders as a list whose front is the next one. Using up an order builds
 * a new guest and leaves this one unchanged, so handles held elsewhere still see the old list.
 */
#pragma once
// A guest as a value.

#include <memory>
#include <vector>

#include "level/planning/model/guests/Guest.h"

namespace Model::Director {

class GuestImpl final : public Guest {
public:
    GuestImpl(int32_t id, std::vector<ItemId> orderTypes, std::optional<Scenario::GuestSpecialOrder> specialOrder)
        : id_(id), orderTypes_(std::move(orderTypes)), specialOrder_(specialOrder) {}

    int32_t id() const override { return id_; }
    std::optional<ItemId> nextOrderItemId() const override {
        if (orderTypes_.empty()) return std::nullopt;
        return orderTypes_.front();
    }
    std::optional<Scenario::GuestSpecialOrder> specialOrder() const override { return specialOrder_; }
    GuestPtr WithNextOrderUsed() const override {
        std::vector<ItemId> rest;
        // The check keeps begin() + 1 from stepping past the end of an empty list. Orders A, B, C
        // become B, C, and a guest with none left stays at none.
        if (!orderTypes_.empty()) rest.assign(orderTypes_.begin() + 1, orderTypes_.end());
        return std::make_shared<const GuestImpl>(id_, std::move(rest), specialOrder_);
    }

    const std::vector<ItemId>& orderTypes() const { return orderTypes_; }

    std::string ToString() const override { return "Guest:" + std::to_string(id_); }

private:
    int32_t id_;
    std::vector<ItemId> orderTypes_;
    std::optional<Scenario::GuestSpecialOrder> specialOrder_;
};

}  // namespace Model::Director
