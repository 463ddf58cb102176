// A perspective camera component: field of view, clip planes, clear colour, and the
// mapping between world points and screen pixels. The renderer draws each frame through
// the first active camera without a target texture and tells it the frame's size;
// cameras with a target texture draw into it first. Game code asks cameras for rays.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {

class World;

// The camera looks along its transform's +z (Forward), with +y up on the screen and +x
// to the right. Screen points are in pixels from the bottom-left corner of the frame
// (PixelWidth x PixelHeight); the z of a screen point is its distance in front of the
// camera, in world units, measured along Forward.
class Camera final : public Behaviour {
public:
    // The first active camera of the world that draws to the screen, or null.
    static Camera* Main(const World& world);
    // Enabled and without a target texture.
    bool DrawsToScreen() const { return Enabled() && !m_targetTexture; }

    float FieldOfView() const { return m_fieldOfView; }
    // The vertical field of view, in degrees.
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float NearClipPlane() const { return m_near; }
    float FarClipPlane() const { return m_far; }
    void SetClipPlanes(float nearPlane, float farPlane);
    const glm::vec4& BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const glm::vec4& color) { m_backgroundColor = color; }

    // Where this camera draws: null for the screen. A camera with a target texture takes
    // the texture's size.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture);

    int PixelWidth() const { return m_pixelWidth; }
    int PixelHeight() const { return m_pixelHeight; }
    void SetPixelSize(int width, int height);
    float Aspect() const { return static_cast<float>(m_pixelWidth) / static_cast<float>(m_pixelHeight); }

    // World to view space in the renderer's terms (a right-handed view looking down -z).
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // Whether any of the box (from `min` to `max` in the space `model` places in the world)
    // may lie inside the view: false only when all of it is beyond one side of the view.
    bool MaySee(const glm::mat4& model, const glm::vec3& min, const glm::vec3& max) const;
    // The same test for a box whose points `toClip` takes straight to clip space (a view
    // projection times the box's model matrix), for callers that test many boxes.
    static bool MaySeeClipped(const glm::mat4& toClip, const glm::vec3& min, const glm::vec3& max);
    // The ray from the near plane through the screen point (x, y in pixels).
    Ray ScreenPointToRay(const glm::vec2& screen) const;

private:
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    glm::vec4 m_backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    int m_pixelWidth = 1080;
    int m_pixelHeight = 1920;
    std::shared_ptr<RenderTexture> m_targetTexture;
};

} // namespace engine
