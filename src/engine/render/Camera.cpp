/*
 * Finds the camera that draws to the screen and relates world space to its pixels. The view and
 * projection matrices are rebuilt on every call from the transform, clip planes and pixel size, so
 * a change to any of them counts at once. Their product serves both the visibility test and the
 * two screen conversions.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Camera* Camera::Main(const World& world) {
    for (Camera* camera : world.FindObjectsOfType<Camera>()) {
        if (camera->DrawsToScreen()) {
            return camera;
        }
    }
    return nullptr;
}

bool Camera::MaySee(const glm::mat4& model, const glm::vec3& min, const glm::vec3& max) const {
    return MaySeeClipped(ViewProjectionMatrix() * model, min, max);
}

// Compares against w instead of dividing by it, since the division would flip the signs of corners
// behind the camera. The answer errs towards true: a box outside the view whose corners are not
// all beyond one same side still passes.
bool Camera::MaySeeClipped(const glm::mat4& toClip, const glm::vec3& min, const glm::vec3& max) {
    // For each side of the view (x, y, z below -w or above w), whether every corner is beyond it.
    bool allBeyond[6] = {true, true, true, true, true, true};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number pick the corner: 5 (binary 101) is max.x, min.y, max.z.
        const glm::vec3 local((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                              (corner & 4) ? max.z : min.z);
        const glm::vec4 clip = toClip * glm::vec4(local, 1.0f);
        for (int axis = 0; axis < 3; ++axis) {
            allBeyond[2 * axis] = allBeyond[2 * axis] && clip[axis] < -clip.w;
            allBeyond[2 * axis + 1] = allBeyond[2 * axis + 1] && clip[axis] > clip.w;
        }
    }
    for (const bool beyond : allBeyond) {
        if (beyond) {
            return false;
        }
    }
    return true;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // The projection divides by far minus near, so near stays positive and far at least 0.1%
    // beyond it.
    m_near = std::max(nearPlane, 1e-4f);
    m_far = std::max(farPlane, m_near * 1.001f);
}

void Camera::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
    m_targetTexture = std::move(texture);
    // Clearing the texture leaves its size in place until SetPixelSize is called again.
    if (m_targetTexture) {
        SetPixelSize(m_targetTexture->Width(), m_targetTexture->Height());
    }
}

void Camera::SetPixelSize(int width, int height) {
    // At least one pixel each way, so Aspect and ScreenPointToRay never divide by zero.
    m_pixelWidth = std::max(width, 1);
    m_pixelHeight = std::max(height, 1);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = *GetTransform();
    const glm::mat4 pose =
        glm::translate(glm::mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    // Forward is +z for the game and -z for the view, hence the mirror.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(m_fieldOfView), Aspect(), m_near, m_far);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 clip = ViewProjectionMatrix() * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const Transform& transform = *GetTransform();
    // A point behind the camera still gets an x and y, but mirrored; its negative z tells it
    // apart.
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(m_pixelWidth),
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(m_pixelHeight),
            glm::dot(world - transform.Position(), transform.Forward())};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec2 ndc(screen.x / static_cast<float>(m_pixelWidth) * 2.0f - 1.0f,
                        screen.y / static_cast<float>(m_pixelHeight) * 2.0f - 1.0f);
    // Takes the pixel back to the world at both ends of the depth range, -1 (near) and 1 (far).
    // Each result must be divided by its w before the two are subtracted.
    const glm::mat4 inverse = glm::inverse(ViewProjectionMatrix());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

} // namespace engine
