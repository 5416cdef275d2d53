/*
 * Two stateless switch tables turn a family number into an RGBA colour, each with a fallback for
 * unknown numbers.
 */
#include "level/fruit_colors.h"

glm::vec4 GetFruitColorByType(int type) {
    switch (type) {
        case 1:
            return {0, 1, 0, 1};
        case 2:
            return {0.6862745f, 0, 0.6862745f, 1};
        case 3:
            return {1, 1, 0, 1};
        case 4:
            return {0, 0, 1, 1};
        default:
            return {1, 0, 0, 1};
    }
}

glm::vec4 GetFruitColorSurfaceByType(int type) {
    switch (type) {
        case 0:
            return {1.45f, 0.45f, 0.45f, 2};
        case 1:
            return {0.45f, 1.45f, 0.45f, 2};
        case 2:
            return {1.1362746f, 0.45f, 1.1362746f, 2};
        case 3:
            return {1.45f, 1.45f, 0.45f, 2};
        case 4:
            return {0.45f, 0.45f, 1.45f, 2};
        default:
            return {1, 0, 0, 1};
    }
}
