// One value that an edit panel control shows and changes: a record field of any width, a text, or a payout
// tube or hopper setting that the core holds.
#pragma once

#include <cstdint>
#include <string>

class TechClass;

// A setting of one device (tube or hopper) reached through the core's getter and setter.
struct CoreSetting {
    uint32_t (*get)(const TechClass& tech, uint8_t device);
    void (*set)(TechClass& tech, uint8_t device, uint32_t value);
};

class ValueRef {
public:
    ValueRef() = default;  // refers to nothing: reads 0, takes nothing
    ValueRef(uint8_t& value) : type_(Type::U8), address_(&value) {}
    ValueRef(uint16_t& value) : type_(Type::U16), address_(&value) {}
    ValueRef(uint32_t& value) : type_(Type::U32), address_(&value) {}
    ValueRef(int32_t& value) : type_(Type::I32), address_(&value) {}
    ValueRef(float& value) : type_(Type::F32), address_(&value) {}
    ValueRef(std::string& value) : type_(Type::Text), address_(&value) {}
    ValueRef(TechClass& tech, const CoreSetting& setting, uint8_t device)
        : type_(Type::Core), address_(&tech), setting_(&setting), device_(device)
    {
    }

    // The value as an integer; a float as it is shown (cut toward zero, within the 32-bit range).
    int64_t Integer() const;
    float Float() const;
    // Stores the low bits that fit the value's width; a float takes the number; a text takes nothing.
    void SetInteger(uint32_t value) const;
    void SetFloat(float value) const;
    // Null unless the value is a text.
    std::string* Text() const { return type_ == Type::Text ? static_cast<std::string*>(address_) : nullptr; }

private:
    enum class Type : uint8_t { None, U8, U16, U32, I32, F32, Text, Core };

    Type type_ = Type::None;
    void* address_ = nullptr;  // the field, or the TechClass of a core setting
    const CoreSetting* setting_ = nullptr;
    uint8_t device_ = 0;
};
