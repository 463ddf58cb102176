/*
 * Fills the camera record field by field through the reader, then checks the two zoom counts. The
 * checks follow all the reads, so a missing field is reported before a count that is too small.
 */
#include "frame/config/CameraConfig.h"

#include "engine/assets/FieldReader.h"

void CameraConfig::Load(const engine::FieldReader& fields) {
    ParentStartPositionX = fields.Get<float>("ParentStartPositionX");
    ParentFrameChangePositionX = fields.Get<float>("ParentFrameChangePositionX");
    NearLocalPosition = fields.Get<glm::vec3>("NearLocalPosition");
    FarLocalPosition = fields.Get<glm::vec3>("FarLocalPosition");
    LocalRotation = fields.Get<glm::vec3>("LocalRotation");
    MaxChangeStep = fields.Get<int>("MaxChangeStep");
    UnitChangeFrames = fields.Get<int>("UnitChangeFrames");
    LocalZOffsetTimeRate = fields.Get<float>("LocalZOffsetTimeRate");
    LocalZOffsetRate = fields.Get<float>("LocalZOffsetRate");
    ShakeTime = fields.Get<float>("ShakeTime");
    ShakeStrong = fields.Get<float>("ShakeStrong");
    ShakeWeaken = fields.Get<float>("ShakeWeaken");
    OriPosition = fields.Get<glm::vec3>("OriPosition");
    // A count of 1 passes, while 0 or a negative one stops loading; a loaded record therefore has
    // no zero in either count.
    if (MaxChangeStep < 1) {
        fields.Fail("MaxChangeStep", "needs at least one zoom step");
    }
    if (UnitChangeFrames < 1) {
        fields.Fail("UnitChangeFrames", "needs at least one frame per zoom step");
    }
}
