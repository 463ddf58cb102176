// Fades the widget or panel on its object from the alpha From to To.
// Screens fade in and out with it; layouts set it up, game code plays it.
#pragma once

#include "engine/anim/AlphaTarget.h"
#include "engine/anim/Tweener.h"

namespace engine {

class TweenAlpha final : public Tweener {
public:
    float From = 1.0f;
    float To = 1.0f;

    void Load(const FieldReader& fields);

protected:
    void OnSample(float value, bool finished) override;

private:
    AlphaTarget m_target;
    bool m_missingLogged = false;
};

} // namespace engine
