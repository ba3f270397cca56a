/*
 * Declares the service calls on materials; each returns the classified answer as a task, and all
 * three are virtual so a subclass can replace any of them.
 */
#pragma once

#include "resources/repository/api_result.h"

#include <qcorotask.h>

struct MaterialModel;

// Service calls about the user's own materials.
class MaterialRepo {
public:
    virtual ~MaterialRepo() = default;
    virtual QCoro::Task<ApiResult> createMaterial(const MaterialModel& material) const;
    virtual QCoro::Task<ApiResult> updateMaterial(const MaterialModel& material) const;
    virtual QCoro::Task<ApiResult> deleteMaterial(const MaterialModel& material) const;
};
