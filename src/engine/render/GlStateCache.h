// The GL bindings and switches the 3D renderer changes between its draws, as it last set
// them, so that a draw needing what is already set sends nothing to the driver. Anything
// else may change GL between two cameras (the UI renderer, uploads, captures), so the
// renderer forgets what it knows at the start of every camera it draws.
#pragma once

namespace engine {

class GlStateCache {
public:
    // Nothing known: the next call of each kind reaches the driver.
    void Forget() { *this = {}; }
    void UseProgram(unsigned int program);
    void BindVertexArray(unsigned int vao);
    void BindArrayBuffer(unsigned int buffer);
    // Texture unit 0's 2D texture.
    void BindTexture(unsigned int texture);
    // Texture unit 1's 2D texture (the light map); unit 0 stays the active one.
    void BindLightmap(unsigned int texture);
    void SetCulling(bool on);
    void SetBlending(bool on);
    void SetDepthWrites(bool on);

private:
    // What was last set, where `m_known*` says so; the switches are -1 when not known.
    unsigned int m_program = 0;
    unsigned int m_vao = 0;
    unsigned int m_arrayBuffer = 0;
    unsigned int m_texture = 0;
    unsigned int m_lightmap = 0;
    bool m_knownProgram = false;
    bool m_knownVao = false;
    bool m_knownArrayBuffer = false;
    bool m_knownTexture = false;
    bool m_knownLightmap = false;
    int m_culling = -1;
    int m_blending = -1;
    int m_depthWrites = -1;
};

} // namespace engine
