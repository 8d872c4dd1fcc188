#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/core/NameId.h"

namespace stickworks {

/// The values through which the game steers an animator. Bools and triggers are 1 or 0.
class AnimationParameters {
public:
    struct Parameter {
        NameId name;
        float value = 0;
    };

    AnimationParameters() = default;
    AnimationParameters(std::initializer_list<Parameter> parameters) : parameters(parameters) {}

    /// Null when there is none of that name.
    float* Find(NameId name);
    /// Adds the parameter, at 0, unless it is there.
    void Declare(NameId name);
    /// 0 when there is none of that name.
    float operator[](NameId name) const;

private:
    std::vector<Parameter> parameters;
};

/// A number that a graph asks for every frame: a constant, the name of a parameter, or a function of the parameters.
class Signal {
public:
    Signal(float constant) : function([constant](const AnimationParameters&) { return constant; }) {}
    template <std::size_t Length>
    Signal(const char (&parameter)[Length])
        : function([name = NameId(parameter)](const AnimationParameters& parameters) { return parameters[name]; }) {}
    Signal(std::invocable<const AnimationParameters&> auto function) : function(std::move(function)) {}

    float Read(const AnimationParameters& parameters) const { return function(parameters); }

private:
    std::function<float(const AnimationParameters&)> function;
};

}  // namespace stickworks
