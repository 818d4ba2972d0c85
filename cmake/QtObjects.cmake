# A target whose classes declare Q_OBJECT: the meta-object compiler runs on it, and only on it.
function(kalu_qt_objects target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()
