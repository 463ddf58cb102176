// Whether a pooled package's AI starts or stops being ticked.
#pragma once

enum class AiActivityChange { ActivityAi, DisactiveAi };
