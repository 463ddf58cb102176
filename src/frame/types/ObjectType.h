// The kinds of pooled scene objects: one spawn pool per kind, its root object named by
// GlobalStringConst::ObjectTypeStr.
#pragma once

enum class ObjectType { Landforms, Obstacle, Decorate, Item, Effect, Character, ObjectTypeCount };
