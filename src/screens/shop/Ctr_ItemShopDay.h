// The shop's rows of free daily offers: gems in one, dungeon keys in the other. Each offer is paid by a rewarded ad,
// the offers are taken in order, and the series starts over on each UTC day. An offer is taken (below the count of
// today), open (at the count) or locked (above it).
//
// The rows are twins: Ctr_ItemShopDay does it all, and each row says what is its own.
#pragma once

#include <string>
#include <vector>

#include "playerdata/CryptValue.h"
#include "shell/widgets/Showable.h"

class Label;

class Ctr_ItemShopDay : public Showable {
public:
    // Starts a new day when one has begun, and redraws the covers and amounts.
    void RefreshUI();

    // One per offer, in order; their number is that of the offers.
    std::vector<Object*> list_Complete, list_locked;

protected:
    struct Twin {
        AppDefines::Crypt_Int& count;  // offers taken today
        std::string& date;             // the day of the last offer taken
        const std::vector<int>& amounts;
        std::vector<Label*>& labels;
        const char* adTag;   // with the offer's index
        const char* reward;  // the analytics kind, with the index
    };
    virtual Twin TwinOf() = 0;
    virtual std::string AmountText(int amount) const = 0;
    virtual void Pay(int amount, const std::string& where) = 0;
    // Shows what was paid flying from the point to its counter.
    virtual void FlyIn(int amount, Vec2 from) = 0;

    void TakeOffer(int idx);

private:
    void OnShown() override { RefreshUI(); }
    bool IsOpen(int idx) const;
    Task RT_TakeOffer(int idx);
};

class Ctr_ItemShopDayGem : public Ctr_ItemShopDay {
public:
    void BtnClick_GemAD(int idx) { TakeOffer(idx); }

    std::vector<Label*> list_gem;

private:
    Twin TwinOf() override;
    std::string AmountText(int amount) const override { return std::to_string(amount); }
    void Pay(int amount, const std::string& where) override;
    void FlyIn(int amount, Vec2 from) override;
};

class Ctr_ItemShopDayKey : public Ctr_ItemShopDay {
public:
    void BtnClick_KeyAD(int idx) { TakeOffer(idx); }

    std::vector<Label*> list_Key;

private:
    Twin TwinOf() override;
    std::string AmountText(int amount) const override;
    void Pay(int amount, const std::string& where) override;
    void FlyIn(int amount, Vec2 from) override;
};
