/*
 * Overrides the leader's defaults with whatever fields the asset gives, then checks the speed-up
 * band that results.
 */
#include "frame/config/CharacterControllerParameters.h"

#include "engine/assets/FieldReader.h"

void CharacterControllerParameters::Load(const engine::FieldReader& fields) {
    // The current value serves as the fallback, so an absent field keeps what the object already
    // holds; on a fresh object that is the default.
    NormalXSpeed = fields.GetOr("NormalXSpeed", NormalXSpeed);
    NormalZSpeed = fields.GetOr("NormalZSpeed", NormalZSpeed);
    SpeedUpMaxScale = fields.GetOr("SpeedUpMaxScale", SpeedUpMaxScale);
    SpeedUpStartDistance = fields.GetOr("SpeedUpStartDistance", SpeedUpStartDistance);
    SpeedUpEndDistance = fields.GetOr("SpeedUpEndDistance", SpeedUpEndDistance);
    YRotationMaxValue = fields.GetOr("YRotationMaxValue", YRotationMaxValue);
    YBackMiddleRotationSpeed = fields.GetOr("YBackMiddleRotationSpeed", YBackMiddleRotationSpeed);
    YBackMiddleRotationTime = fields.GetOr("YBackMiddleRotationTime", YBackMiddleRotationTime);
    OriPosition = fields.GetOr("OriPosition", OriPosition);
    OriRotation = fields.GetOr("OriRotation", OriRotation);
    StartPosition = fields.GetOr("StartPosition", StartPosition);
    StartRotation = fields.GetOr("StartRotation", StartRotation);
    // The check sees the merged values: an asset that sets only the start, to 2500, fails against
    // the default end of 2000. Equal distances fail too.
    if (SpeedUpEndDistance <= SpeedUpStartDistance) {
        fields.Fail("SpeedUpEndDistance", "must lie beyond SpeedUpStartDistance");
    }
}
